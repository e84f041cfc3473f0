// The pile impact: the axial stress wave in a pile with free ends after
// a force on its top for a given duration.
#include <exception>

#include "UnitImpact.h"
#include "forms.h"

int main(int argc, char** argv) {
  try {
    classlib::Application().Initialize(argc, argv);
    CreateVoruzeForms();
    return classlib::Application().Run();
  } catch (const std::exception& e) {
    classlib::ShowError(e.what());
  }
  return 0;
}
