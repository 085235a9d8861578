#pragma once

/// Brings the saved tables to the shape of the shipped ones before anything reads them, so that a save of another
/// version keeps its progress. A sound set is copied for next time. One that cannot be brought to shape is set aside,
/// whole, and replaced by that copy, or else by the shipped tables; then the answer is true.
bool restoreDamagedSave();
