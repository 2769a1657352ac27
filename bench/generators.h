// Inputs for the benchmark: real-looking units and the shapes of source that
// stress particular parts of the pipeline.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace trellin::bench {

/// Makes a source of at least the given number of bytes.
using tGenerator = std::function<std::string(std::size_t Bytes)>;

struct tInputKind {
  std::string Name;
  tGenerator Make;
};

/// A unit of routines, records, classes, CASE statements and comments of
/// every kind, followed by the adversarial shapes.
std::vector<tInputKind> InputKinds();

} // namespace trellin::bench
