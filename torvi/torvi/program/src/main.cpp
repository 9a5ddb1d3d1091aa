// Torvi: the trading terminal. The application object runs the whole program
// (torvi/torvi.h); its destructor ends the process with exit code 0.
#include "common_api/comm_data.h"
#include "torvi/torvi.h"

int main(int argc, char** argv) {
  CTORVIApp theApp(base::CommandLine::StringVector(argv, argv + argc));
  // The data cache is made right after the application, before anything can ask for it.
  CCommData::GetInstance();
  if (theApp.InitInstance()) return theApp.Run();
  theApp.ExitInstance();
  return 0;
}
