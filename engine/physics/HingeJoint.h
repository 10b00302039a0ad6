#pragma once
// A hinge about `axis` (object space) through `anchor`, optionally limited (degrees).
#include "engine/physics/Joint.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

class HingeJoint final : public Joint {
public:
    static void DescribeFields(Binder<HingeJoint>& binder);
    bool useLimits = false;
    float minAngle = -90;
    float maxAngle = 90;

    void SetLimits(bool use, float minDegrees, float maxDegrees);
    float Angle() const;  // degrees from the pose the joint was built in

protected:
    void ConfigureConstraint(physics::JointData& data) const override;
    // A hinge turns about its axis only, so its drive is the hinge's own motor.
    void ApplyDrive(physics::JointData& data, const physics::DriveRequest& drive) const override;
    void AimDrive(physics::JointData& data, const physics::DriveRequest& drive) const override;
};

} // namespace hf
