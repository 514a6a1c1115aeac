#include "screen/program.h"
namespace kavo {
RunResult runProgram(platform::Platform&) { return {}; }
}
