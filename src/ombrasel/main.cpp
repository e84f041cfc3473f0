// The cavity program: the radial displacement near a circular cavity in an
// elastic plate after a pressure step on its wall.
#include <exception>

#include "UnitOmbrasel.h"
#include "forms.h"

int main(int argc, char** argv) {
  try {
    classlib::Application().Initialize(argc, argv);
    CreateOmbraselForms();
    return classlib::Application().Run();
  } catch (const std::exception& e) {
    classlib::ShowError(e.what());
  }
  return 0;
}
