// The moving-load program: displacement and vertical stress in a damped
// elastic half plane under a point load moving along its surface.
#include <exception>

#include "UnitDromvel.h"
#include "forms.h"

int main(int argc, char** argv) {
  try {
    classlib::Application().Initialize(argc, argv);
    CreateDromvelForms();
    return classlib::Application().Run();
  } catch (const std::exception& e) {
    classlib::ShowError(e.what());
  }
  return 0;
}
