#pragma once
// How a long file operation tells its caller how far it has come.

#include <cstdint>
#include <functional>

// Called with the number of input bytes read so far: after every chunk of
// ChunkBytes, and once more at the end with the whole count.
using FileProgress = std::function<void(std::uint64_t bytesRead)>;
