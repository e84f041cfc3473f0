// The strip-load program: stresses in an elastic half plane under a strip
// load applied suddenly at time zero.
#include <exception>

#include "UnitTavrel.h"
#include "tavrel_stress_window.h"
#include "forms.h"

int main(int argc, char** argv) {
  try {
    classlib::Application().Initialize(argc, argv);
    CreateTavrelForms();
    return classlib::Application().Run();
  } catch (const std::exception& e) {
    classlib::ShowError(e.what());
  }
  return 0;
}
