// Table cases print as their name in test listings and failure messages. The
// printer sits in each test file's own unnamed namespace, where its cases live,
// so that GoogleTest finds it by argument-dependent lookup.
#pragma once

#include <ostream>

namespace orbit {
namespace {  // NOLINT(google-build-namespaces,cert-dcl59-cpp): one per test file, on purpose

template <class Case>
requires requires(const Case &c) {
    c.name;
}
void PrintTo(const Case &c, std::ostream *os) {
    *os << c.name;
}

}  // namespace
}  // namespace orbit
