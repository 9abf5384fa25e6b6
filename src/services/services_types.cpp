/*
 * Makes the two services behaviours known to the content type registry.
 */
#include "services/services_types.h"

#include "services/level_controller.h"
#include "services/remote_variables.h"

void RegisterServicesTypes(rm::TypeRegistry& r) {
    r.Component<RemoteVariables>();
    r.Component<LevelController>();
}
