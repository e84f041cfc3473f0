// The analytic poroelastic column: pore pressure at a sensor after a step
// load, by the Fourier series of a block wave.
#include <exception>

#include "UnitVendrisk.h"
#include "forms.h"

int main(int argc, char** argv) {
  try {
    classlib::Application().Initialize(argc, argv);
    CreateVendriskForms();
    return classlib::Application().Run();
  } catch (const std::exception& e) {
    classlib::ShowError(e.what());
  }
  return 0;
}
