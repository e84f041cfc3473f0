// The vibrating-plate program: the surface waves around a circular plate,
// flexible or stiff, under a periodic load on a damped elastic half space,
// animated as a hidden-line mesh.
#include <exception>

#include "UnitFennic.h"
#include "forms.h"

int main(int argc, char** argv) {
  try {
    classlib::Application().Initialize(argc, argv);
    CreateFennicForms();
    return classlib::Application().Run();
  } catch (const std::exception& e) {
    classlib::ShowError(e.what());
  }
  return 0;
}
