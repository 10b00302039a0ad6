/*
 * Gives each dependency status a short text; the views point at string literals, so they stay
 * valid for the whole run.
 */
#include "engine/platform/CloudAnalytics.h"

namespace hf {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "available";
    case DependencyStatus::UnavailableDisabled: return "disabled";
    case DependencyStatus::UnavailableInvalid: return "invalid";
    case DependencyStatus::UnavailableMissing: return "missing";
    case DependencyStatus::UnavailablePermission: return "no permission";
    case DependencyStatus::UnavailableUpdating: return "updating";
    case DependencyStatus::UnavailableUpdateRequired: return "update required";
    case DependencyStatus::UnavailableOther: return "unavailable";
    }
    // Reached only by a value outside the enumerators, for instance one cast from an integer.
    return "unknown";
}

} // namespace hf
