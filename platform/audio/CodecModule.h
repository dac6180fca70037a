// The codec module: the part of the program that needs FFmpeg, FluidSynth
// and SDL lives in a library of its own (liborvanta_codecs.so beside the
// core library), loaded on a background thread from the start of the
// program. Those libraries and their dependencies take several times longer
// to load than the rest of the program, so the windows come up without
// waiting for them; the first decode or sound output waits until the module
// is there.
#pragma once

#include <stop_token>
#include <string>

#include "platform/base/Exception.h"

namespace audio::codec_module {

// Starts loading the module in the background; later calls do nothing.
void StartLoading();
// The program's first window comes up faster without the load running
// beside it (the loader's mapping of some 130 libraries holds up the memory
// faults of the window's making): after this, only StartLoading or a call
// that needs the module (Symbol) starts the load.
void HoldBackgroundLoading();
// Waits until the module has been loaded (or has failed to load), and
// returns true. Starts the load unless it is held back; a held load waits
// for someone to start it, or returns false at a stop requested before then
// (a load under way is waited for to its end).
bool WaitForLoad(std::stop_token stop = {});
// The address of an entry point of the module, after waiting for the load;
// null when the module could not be loaded (LoadError says why).
void* Symbol(const char* name);
std::string LoadError();

// What the module's entry point `name` returns (one type T to each entry
// point), asked once after waiting for the load; throws Exception with
// `failure` followed by LoadError() when the module could not be loaded.
template <class T>
const T& Interface(const char* name, const char* failure) {
  static const T* const found = [name] {
    const auto entry = reinterpret_cast<const T* (*)()>(Symbol(name));
    return entry ? entry() : nullptr;
  }();
  if (!found) throw Exception(failure + LoadError());
  return *found;
}

}  // namespace audio::codec_module
