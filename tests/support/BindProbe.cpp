/*
 * Registers, under string keys, the members of the probe types that a binder may fill, with one
 * DescribeFields for each type.
 */
#include "support/BindProbe.h"

namespace hf::test {

// Listed in the order of ProbeMode's enumerators: Idle 0, Run 1, Fly 2.
const char* const probeModes[] = {"Idle", "Run", "Fly"};

// The custom entry stores twice the value it is given, 7 becoming 14, so a plain copy into the
// field would show. What Awake records is not bound here.
void BindProbe::DescribeFields(Binder<BindProbe>& binder) {
    binder.Field("count", &BindProbe::count)
        .Field("speed", &BindProbe::speed)
        .Field("flag", &BindProbe::flag)
        .Field("label", &BindProbe::label)
        .Field("size", &BindProbe::size)
        .Field("offset", &BindProbe::offset)
        .Field("turn", &BindProbe::turn)
        .Field("tint", &BindProbe::tint)
        .Enum("mode", &BindProbe::mode, probeModes)
        .Field("target", &BindProbe::target)
        .Field("peer", &BindProbe::peer)
        .Field("prefab", &BindProbe::prefab)
        .Field("config", &BindProbe::config)
        .Field("steps", &BindProbe::steps)
        .Field("targets", &BindProbe::targets)
        .Custom("doubled", &BindProbe::doubled, [](BindProbe& probe, const FieldValue& value) { probe.doubled = 2 * value.AsInt(); });
}

void ProbeConfig::DescribeFields(Binder<ProbeConfig>& binder) {
    binder.Field("value", &ProbeConfig::value).Field("next", &ProbeConfig::next).Field("prefab", &ProbeConfig::prefab);
}

void OtherConfig::DescribeFields(Binder<OtherConfig>& binder) { binder.Field("text", &OtherConfig::text); }

} // namespace hf::test
