// The main menu: data files, one object per practice mode, the menu loop and Exit.
#include "app/tutor_type.h"

namespace zu {

void tutorType::mainMenu() {}

}  // namespace zu
