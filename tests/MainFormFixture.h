#pragma once

// What every main-window test needs: settings in a temporary folder, and the error box, the message box,
// the shell, the Add dialog and the folder browser replaced by recorders the test reads and answers.

#include "DialogOwner.h"
#include "ErrorBox.h"
#include "FolderBrowser.h"
#include "MainForm.h"
#include "MessageBox.h"
#include "OpenDialog.h"
#include "ShellOpen.h"
#include "SoundFontLoader.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct ShellCall
{
    QString verb;
    QString target;
    bool operator==(const ShellCall&) const = default;
};

inline void PrintTo(const ShellCall& call, std::ostream* os)
{
    *os << call.verb.toStdString() << " " << call.target.toStdString();
}

struct MessageBoxCall
{
    QString text;
    QString title;
    unsigned flags;
    QWidget* owner;          // the window the box would belong to
    QString details;         // behind "Show Details..."
    bool notice = false;     // shown without waiting for an answer
    bool ownerShown = false; // its window was on screen when it came
};

class MainFormFixture
{
  public:
    MainFormFixture()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        quenbrook::ErrorBoxHook() = [this](const QString& title, const QString& text) {
            errorTitles << title;
            errors << text;
            errorOwners << quenbrook::DialogOwner();
        };
        quenbrook::ShellExecuteHook() = [this](const QString& verb, const QString& target) {
            shellCalls.push_back({verb, target});
            return shellStarts;
        };
        quenbrook::MessageBoxHook() = [this](const QString& text, const QString& title, unsigned flags,
                                             const QString& details) {
            messageBoxes.push_back({text, title, flags, quenbrook::DialogOwner(), details});
            return messageBoxAnswer;
        };
        quenbrook::NoticeHook() = [this](const QString& text, const QString& title, unsigned flags,
                                         QWidget* owner) -> QWidget* {
            messageBoxes.push_back(
                {text, title, flags, owner, {}, true, owner != nullptr && owner->isVisible()});
            return nullptr;
        };
        quenbrook::OpenDialogHook() = [this](QWidget*, const quenbrook::TOpenDialog& dialog) {
            ++openDialogShown;
            openDialogFilter = dialog.Filter;
            return openDialogAnswer;
        };
        quenbrook::FolderBrowserHook() = [this](QWidget*, const QString& prompt, const QString& proposed) {
            browserCalls.push_back({prompt, proposed});
            return browserAnswer;
        };
        // The system's SoundFont is large; the conversions load it themselves when a test converts.
        quenbrook::TSoundFontLoader::Hook() = [](quenbrook::AudioEngine&) {};
    }

    ~MainFormFixture()
    {
        form.reset();
        quenbrook::ErrorBoxHook() = [](const QString&, const QString& text) {
            ADD_FAILURE() << "error box after the test: " << text.toStdString();
        };
        quenbrook::ShellExecuteHook() = [](const QString&, const QString&) { return true; };
        quenbrook::MessageBoxHook() = [](const QString&, const QString&, unsigned, const QString&) {
            return 0;
        };
        quenbrook::NoticeHook() = [](const QString& text, const QString&, unsigned, QWidget*) -> QWidget* {
            ADD_FAILURE() << "notice after the test: " << text.toStdString();
            return nullptr;
        };
        quenbrook::TMainForm::CreationStepHook() = nullptr;
        // Nothing may reach this fixture once it is gone.
        quenbrook::OpenDialogHook() = [](QWidget*, const quenbrook::TOpenDialog&) {
            ADD_FAILURE() << "Add dialog after the test";
            return decltype(openDialogAnswer){};
        };
        quenbrook::FolderBrowserHook() = [](QWidget*, const QString&, const QString&) {
            ADD_FAILURE() << "folder browser after the test";
            return decltype(browserAnswer){};
        };
    }

    quenbrook::TMainForm& Create(const QStringList& commandLine = {})
    {
        form = std::make_unique<quenbrook::TMainForm>(commandLine);
        return *form;
    }

    // Starts as the program does: the window is created, then shown, and what waited for it has run. Not
    // the first launch, whose offer would come between.
    quenbrook::TMainForm& CreateShown(const QStringList& commandLine)
    {
        Settings().setValue("UseCount", 1);
        Create(commandLine).show();
        QCoreApplication::processEvents();
        return *form;
    }

    // Ends the run as the program does: the window is destroyed.
    void Destroy() { form.reset(); }

    QSettings Settings() const { return QSettings(QStringLiteral("Varnlee"), QStringLiteral("Quenbrook")); }

    QTemporaryDir settingsDir;
    std::unique_ptr<quenbrook::TMainForm> form;
    QStringList errors;
    QStringList errorTitles;
    QList<QWidget*> errorOwners;
    std::vector<ShellCall> shellCalls;
    bool shellStarts = true; // whether the desktop has a program for what the shell is asked to open
    std::vector<MessageBoxCall> messageBoxes;
    int messageBoxAnswer = quenbrook::MessageBoxResult::No;
    int openDialogShown = 0;
    QString openDialogFilter;
    std::optional<QStringList> openDialogAnswer;
    std::vector<std::pair<QString, QString>> browserCalls;
    std::optional<QString> browserAnswer;
};
