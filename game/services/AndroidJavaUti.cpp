/*
 * Answers each country query with an empty string, the no-bridge result.
 */
#include "game/services/AndroidJavaUti.h"

namespace Quorvel {

std::string AndroidJavaUti::GetNetworkCountryISO() { return {}; }

}  // namespace Quorvel
