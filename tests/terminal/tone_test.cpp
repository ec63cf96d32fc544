// The tone's sound card, opened on a thread of its own: tones reach it once it has answered, and a
// card still being opened when the tone closes is never used and is let go when it answers.
#include "console/terminal/tone.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zu::terminal {
namespace {

using namespace std::chrono_literals;

// What the fake card was asked to do, kept apart from the card so that it outlives it.
struct CardLog {
    std::mutex guard;
    std::vector<std::string> calls;
    std::promise<void> letGo;

    void add(const std::string& call) {
        std::lock_guard<std::mutex> lock(guard);
        calls.push_back(call);
    }
    std::vector<std::string> seen() {
        std::lock_guard<std::mutex> lock(guard);
        return calls;
    }
};

// A card that answers the open when the test says so.
class FakeCard final : public ToneCard {
public:
    FakeCard(std::shared_future<bool> answer, std::shared_ptr<CardLog> log) : answer(answer), log(log) {}
    ~FakeCard() override { log->letGo.set_value(); }
    bool open() override { return answer.get(); }
    void start(int hz) override { log->add("start " + std::to_string(hz)); }
    void stop() override { log->add("stop"); }
    void queue(int ms) override { log->add("queue " + std::to_string(ms)); }
    int feed() override {
        log->add("feed");
        return -1;
    }

private:
    std::shared_future<bool> answer;
    std::shared_ptr<CardLog> log;
};

class ToneCardTest : public ::testing::Test {
protected:
    std::unique_ptr<ToneCard> card() { return std::make_unique<FakeCard>(answer.get_future().share(), log); }

    std::promise<bool> answer;
    std::shared_ptr<CardLog> log = std::make_shared<CardLog>();
};

TEST_F(ToneCardTest, TonesReachTheCardOnceItHasAnswered) {
    Tone tone(card());
    tone.open(false);
    tone.start(440);
    EXPECT_TRUE(log->seen().empty()) << "a tone before the card answers is silent";
    answer.set_value(true);
    auto end = std::chrono::steady_clock::now() + 5s;
    while (log->seen().empty() && std::chrono::steady_clock::now() < end) {
        tone.start(440);
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_FALSE(log->seen().empty()) << "the card was never used";
    tone.queue(50);
    EXPECT_EQ(tone.feed(), -1);
    tone.close();
    EXPECT_EQ(log->seen().back(), "stop");
    EXPECT_EQ(log->letGo.get_future().wait_for(0s), std::future_status::ready) << "the card is let go at close";
}

TEST_F(ToneCardTest, CardAnsweringAfterTheToneClosedIsNeverUsedAndIsLetGo) {
    std::future<void> letGo = log->letGo.get_future();
    {
        Tone tone(card());
        tone.open(false);
        tone.close();
        answer.set_value(true);
        ASSERT_EQ(letGo.wait_for(5s), std::future_status::ready) << "the card is kept after it answered";
        tone.start(440);
        tone.queue(50);
        EXPECT_EQ(tone.feed(), -1);
        tone.stop();
    }
    EXPECT_TRUE(log->seen().empty());
}

}  // namespace
}  // namespace zu::terminal
