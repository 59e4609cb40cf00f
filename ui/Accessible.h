#pragma once

// What a screen reader is told of the program's controls beyond Qt's own: installed
// once by SetUpApplication.
//
// A combo box: Qt gives it no text for a screen reader to read as its value, and Orca
// then says only its label and role ("Player: combo box"); here its current item is its
// text, read after the label ("Player: combo box, Ann"), and an item chosen with the
// arrow keys is read as it comes.
void InstallAccessibleControls();
