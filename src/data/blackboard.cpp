#include "data/blackboard.h"

namespace tamrin {

Blackboard shared;

}  // namespace tamrin
