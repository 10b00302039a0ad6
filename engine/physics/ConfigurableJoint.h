#pragma once
// A joint with each linear axis locked or free and each angular axis locked, limited
// (degrees, about the joint's axes: x = `axis`, y = `secondaryAxis`) or free.
#include "engine/physics/Joint.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

enum class JointMotion { Locked, Limited, Free };

class ConfigurableJoint final : public Joint {
public:
    static void DescribeFields(Binder<ConfigurableJoint>& binder);
    Vec3 secondaryAxis{0, 1, 0};
    JointMotion xMotion = JointMotion::Locked;
    JointMotion yMotion = JointMotion::Locked;
    JointMotion zMotion = JointMotion::Locked;
    JointMotion angularXMotion = JointMotion::Limited;
    JointMotion angularYMotion = JointMotion::Limited;
    JointMotion angularZMotion = JointMotion::Limited;
    float linearLimit = 0;  // metres, for Limited linear axes
    float lowAngularXLimit = -45;
    float highAngularXLimit = 45;
    float angularYLimit = 45;
    float angularZLimit = 45;

    // Linear motions change in place: the angular limits stay as they are.
    void SetLinearMotion(JointMotion x, JointMotion y, JointMotion z);

protected:
    void ConfigureConstraint(physics::JointData& data) const override;
    void ApplyDrive(physics::JointData& data, const physics::DriveRequest& drive) const override;
    void AimDrive(physics::JointData& data, const physics::DriveRequest& drive) const override;
    Vec3 BeyondLinearLimits(const Vec3& offset) const override;
};

} // namespace hf
