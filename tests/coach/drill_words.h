// A small word list of the tests' own, with the letters of the first few drill stages well
// covered and a few rare letters in only a word or two, and key figures made to order.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "coach/word_list.h"
#include "history/key_statistics.h"

namespace zu::coach_test {

inline const char* const drillWords =
    "the and that tea eat ate neat tent test rest star rats tart art arts sea seat east nest "
    "rain train stain saint tin tins into onto note tone stone notes ton not nor iron ration "
    "station nation rotate tarot senior sister resist stir snore tenor trio riot ratio "
    "sit site its tie ties tier tires rise rises siren arise raise reason season "
    "one none noise nose rose sore roster toast oat oats boat coat road load lord "
    "lid lie line lines lion list silt salt last late later alter tale tales steal least "
    "hand hold hello help her here hear heart earth other mother rather hint "
    "dust stud dune under unit unite tune runs sun sure user "
    "cold code coin cone mice mile mind time times emit item "
    "quiz quote jump jazz box fix six yes yet you your way why who what wait "
    "gap gas page game gate great grain green grin "
    "keep kite kind make bake pack vote vast very five give wave";

inline coach::WordList drillWordList() {
    coach::WordList list;
    std::istringstream in(drillWords);
    list.read(in);
    return list;
}

// The figures of a key typed at confidence (at the default target) with accuracy percent.
inline history::KeyStats keyAt(char code, double confidence, double accuracy = 100) {
    history::KeyStats key;
    key.code = code;
    key.tally.presses = 100;
    key.tally.smoothedMs = 60000.0 / history::defaultTargetKeysPerMinute / confidence;
    key.accuracy = accuracy;
    return key;
}

}  // namespace zu::coach_test
