// The program's folder: where the executable lies, with a trailing "/".
// The sound call looks bare file names up here first; the application
// object takes its executable name from it.
#pragma once

#include <string>

namespace win {

// The executable's full path ("/opt/orvanta/orvanta").
std::string ExecutablePath();
// The executable's folder with its trailing separator ("/opt/orvanta/").
std::string ProgramFolder();
// Lets tests run the program as if it lay in another folder: the path given
// stands for the executable from then on (an empty path restores the real one).
void SetExecutablePathForTesting(const std::string& path);

}  // namespace win
