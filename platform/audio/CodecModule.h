// The codec module: the part of the program that needs FFmpeg, FluidSynth
// and SDL lives in a library of its own (liborvanta_codecs.so beside the
// core library), loaded on a background thread from the start of the
// program. Those libraries and their dependencies take several times longer
// to load than the rest of the program, so the windows come up without
// waiting for them; the first decode or sound output waits until the module
// is there.
#pragma once

#include <string>

namespace audio::codec_module {

// Starts loading the module in the background; later calls do nothing.
void StartLoading();
// The address of an entry point of the module, after waiting for the load;
// null when the module could not be loaded (LoadError says why).
void* Symbol(const char* name);
// True once the module is loaded, without waiting.
bool Ready();
std::string LoadError();

}  // namespace audio::codec_module
