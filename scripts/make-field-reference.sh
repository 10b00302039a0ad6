#!/usr/bin/env bash
# Writes docs/content-fields.md anew from the type registry (every component and
# configuration asset type, its fields, their types and defaults). Run it after adding
# or changing a type's DescribeFields; the FieldReference test fails until then.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset release "${launcher[@]}" >/dev/null
cmake --build --preset release -j "$(nproc)" --target field_reference
build/release/tests/field_reference > docs/content-fields.md
