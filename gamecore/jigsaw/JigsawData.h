/*
 * Holds the player's puzzle progress as plain numbers and lists the ones to be saved through
 * Fields. JigsawManager writes the total and current values together, and sets the selection anew
 * at each LateStart. The setters here change one number and leave the others alone, so a caller
 * using them must keep the set consistent.
 */
#pragma once

#include "framework/data/RecordFields.h"

// Picture-puzzle progress inside the player record. The version is not saved.
class JigsawData {
  public:
    int version = 0;
    // A count, not an index: after an unlock it is one above currentPictureIndex.
    int totalPictureUnlock = 0;
    int totalFragmentUnlockCount = 0;
    int currentPictureIndex = 0;
    // Zero-based index of the newest open fragment, counted across all pictures; an unlock to 5
    // fragments stores 4.
    int currentFragmentIndex = 0;
    int selectPictureIndex = 0;
    // Becomes -1 when the manager starts, so no fragment is selected then.
    int selectFragmentIndex = 0;

    int Version() const { return version; }
    void SetVersion(int v) { version = v; }
    int TotalPictureUnlock() const { return totalPictureUnlock; }
    void SetTotalPictureUnlock(int v) { totalPictureUnlock = v; }
    int TotalFragmentUnlockCount() const { return totalFragmentUnlockCount; }
    void SetTotalFragmentUnlockCount(int v) { totalFragmentUnlockCount = v; }
    int CurrentPictureIndex() const { return currentPictureIndex; }
    void SetCurrentPictureIndex(int v) { currentPictureIndex = v; }
    int CurrentFragmentIndex() const { return currentFragmentIndex; }
    void SetCurrentFragmentIndex(int v) { currentFragmentIndex = v; }
    int SelectPictureIndex() const { return selectPictureIndex; }
    void SetSelectPictureIndex(int v) { selectPictureIndex = v; }
    int SelectFragmentIndex() const { return selectFragmentIndex; }
    void SetSelectFragmentIndex(int v) { selectFragmentIndex = v; }

    // The record held by the picture-puzzle manager; none without one.
    static JigsawData* Instance();

    // Self is deduced, so one list serves both const and mutable records. The strings are the
    // field names handed to the visitor, and a new member is not visited until it is added here.
    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("totalPictureUnlock", self.totalPictureUnlock);
        field("totalFragmentUnlockCount", self.totalFragmentUnlockCount);
        field("currentPictureIndex", self.currentPictureIndex);
        field("currentFragmentIndex", self.currentFragmentIndex);
        field("selectPictureIndex", self.selectPictureIndex);
        field("selectFragmentIndex", self.selectFragmentIndex);
    }
};
