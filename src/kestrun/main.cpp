// The line-load program: stresses in an elastic half space under a line load
// applied suddenly at time zero.
#include <exception>

#include "UnitKestrun.h"
#include "kestrun_stress_window.h"
#include "forms.h"

int main(int argc, char** argv) {
  try {
    classlib::Application().Initialize(argc, argv);
    CreateKestrunForms();
    return classlib::Application().Run();
  } catch (const std::exception& e) {
    classlib::ShowError(e.what());
  }
  return 0;
}
