// The soil-layer program: a horizontal soil layer shaken harmonically at its
// base, animated by finite differences and by its analytical steady state.
#include <exception>

#include "UnitQuake.h"
#include "forms.h"

int main(int argc, char** argv) {
  try {
    classlib::Application().Initialize(argc, argv);
    CreateViradForms();
    return classlib::Application().Run();
  } catch (const std::exception& e) {
    classlib::ShowError(e.what());
  }
  return 0;
}
