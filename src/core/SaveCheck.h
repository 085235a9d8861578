#pragma once

/// Checks the saved tables before anything reads them. A sound set is copied for next time. A damaged one is set aside,
/// whole, and replaced by that copy, or else by the shipped tables; then the answer is true.
bool restoreDamagedSave();
