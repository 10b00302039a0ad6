/*
 * Registers the probe components and configuration types that tests bind content to, pairing each
 * JSON field name with the member that receives it.
 */
#include "BindProbe.h"

namespace hf::test {

const char* const probeModes[] = {"Idle", "Run", "Fly"};

// The custom field stores twice its input, so 4 in the content becomes 8 and shows that the
// function ran instead of a plain copy.
HF_COMPONENT(BindProbe) {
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
        .Custom("doubled", [](BindProbe& probe, const FieldValue& value) { probe.doubled = 2 * value.AsInt(); });
}

// Registered without fields, so it offers content no name to bind.
HF_COMPONENT(PlainProbe) {}

// Through next one ProbeConfig can refer to another, which lets tests build chains and loops.
HF_CONFIG_ASSET(ProbeConfig) {
    binder.Field("value", &ProbeConfig::value).Field("next", &ProbeConfig::next).Field("prefab", &ProbeConfig::prefab);
}

// A second type, for files that hold something other than the type asked for.
HF_CONFIG_ASSET(OtherConfig) { binder.Field("text", &OtherConfig::text); }

} // namespace hf::test
