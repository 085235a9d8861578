#pragma once

#include <cstdint>

#include "play/Route.h"

/// Starts from the files of one save, finishes the deed that was under way and plays on to the bonus stage's ending.
/// Throws `PlayError` when that cannot be done.
void playOnFrom(const Route& route, const Route::Moment& moment);

/// Starts from a save and touches at random, now and then leaving for the background or being killed. Throws
/// `PlayError` when the game logs an error or keeps input blocked for too long.
void touchAtRandom(const SavedFiles& saved, int touches, std::uint32_t seed);
