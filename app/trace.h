#pragma once
// The trace of one level as a library: `zandoro trace` writes it to stdout, the golden-trace test
// into a digest.

#include <string_view>

#include "app/commands.h"

/// Receives a trace's bytes in order, in pieces of any size.
class TraceSink {
 public:
  virtual ~TraceSink() = default;
  virtual void write(std::string_view bytes) = 0;
};

/// Runs level `options.level` headless in a world of its own and writes to `sink` exactly the
/// bytes `zandoro trace` prints for the same options. Returns 0, or 2 after a message on stderr
/// when there is no such level or it is not built.
int write_trace(const TraceOptions& options, TraceSink& sink);
