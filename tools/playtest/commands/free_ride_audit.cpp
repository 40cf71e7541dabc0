/*
 * Audits the three free-ride maps by passing each map's plan to the shared map audit, through one
 * template that is instantiated for each map code.
 */
#include "content/maps/maps.h"
#include "data/blackboard.h"
#include "playtest/map_audit.h"

namespace tamrin {
namespace {

template <MapCode map>
void audit(const WorkbenchOptions& /*options*/, const ReportProblem& report) {
    auditMap(mapPlan(map), report);
}

const AuditCheck kSummer{"summer_map", kFreeRideScene, audit<kSummerMap>};
const AuditCheck kSecond{"second_map", kFreeRideScene, audit<kSecondMap>};
const AuditCheck kWinter{"winter_map", kFreeRideScene, audit<kWinterMap>};

}  // namespace
}  // namespace tamrin
