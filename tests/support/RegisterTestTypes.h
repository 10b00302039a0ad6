#pragma once

namespace hf::test {

// The content types that only tests name (probes of field binding, a probe screen).
void RegisterTestTypes();

} // namespace hf::test
