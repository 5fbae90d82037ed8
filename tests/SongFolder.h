#pragma once

// A folder for the Add dialog's tests: songs named in three letter cases beside files the dialog must not
// show. The dialog tests need nothing else of the main window.

#include "OpenDialog.h"
#include "TempDir.h"

#include <QSet>
#include <QString>

#include <fstream>

class SongFolder
{
  public:
    SongFolder()
    {
        for (const char* name : {"a.mid", "B.MID", "c.Mid", "d.midi", "e.txt", "mid"})
            std::ofstream(folder / name) << "x";
    }

    QString Path() const { return QString::fromStdString(folder.Path().string()); }

    // The names a dialog showing every letter case of "*.mid" lists.
    static QSet<QString> Songs() { return {"a.mid", "B.MID", "c.Mid"}; }

    // The Add dialog as the main window designs it.
    static quenbrook::TOpenDialog Design()
    {
        quenbrook::TOpenDialog design;
        design.Filter = QStringLiteral("MIDI Files (*.mid)|*.mid");
        return design;
    }

  private:
    TempDir folder;
};
