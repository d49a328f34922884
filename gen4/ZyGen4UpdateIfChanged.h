#pragma once

#include <functional>

class TZyGen4;

// Runs `change` with the generator's automatic update held off. When it
// changed the set-up (any field the settings file holds), AutoUpdate goes on
// and the one cycle that runs sends the result; when it changed nothing,
// AutoUpdate goes back to what it was and nothing is sent, so the outputs run
// on undisturbed. Returns whether the set-up changed. When `change` throws,
// AutoUpdate goes on as after a change, so what was set reaches the instrument.
bool UpdateIfChanged(TZyGen4& gen, const std::function<void()>& change);
