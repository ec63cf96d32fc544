// The intro: reads the keyboard template, then plays a to z on the keyboard and the hands.
#include "app/tutor_type.h"

namespace zu {

void tutorType::introDemo() {}

}  // namespace zu
