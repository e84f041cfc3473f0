// The point-load program: vertical displacement of the surface of an elastic
// half space under a point force applied suddenly at time zero.
#include <exception>

#include "UnitOstrem.h"
#include "forms.h"

int main(int argc, char** argv) {
  try {
    classlib::Application().Initialize(argc, argv);
    CreateOstremForms();
    return classlib::Application().Run();
  } catch (const std::exception& e) {
    classlib::ShowError(e.what());
  }
  return 0;
}
