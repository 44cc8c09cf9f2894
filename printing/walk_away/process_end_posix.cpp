/*
 * Ends the process through std::_Exit, leaving buffered stdio output unwritten.
 */
#include <cstdlib>

#include "printing/walk_away/process_end.h"

namespace numoria {

void EndProcessAtOnce(int status) { std::_Exit(status); }

}  // namespace numoria
