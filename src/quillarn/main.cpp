// The numerical poroelastic column: pore pressure at a sensor after a step
// load, by explicit finite differences in time and depth.
#include <exception>

#include "UnitQuillarn.h"
#include "forms.h"

int main(int argc, char** argv) {
  try {
    classlib::Application().Initialize(argc, argv);
    CreateQuillarnForms();
    return classlib::Application().Run();
  } catch (const std::exception& e) {
    classlib::ShowError(e.what());
  }
  return 0;
}
