// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// What a screen reader says after the player's own action: the figures that action changed,
// in one utterance, right after it.
//
// A handler of a player's action holds a SpokenResult while it runs; every label whose caption
// changes meanwhile (setCaption) is noted, and when the handler is done the labels that show
// something new are told to the reader at once, as a notification of the main window.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QLabel;
class QTimer;
class QWidget;

class SpokenResult {
public:
    // Notes the captions that change in the window (a control of the game's main window)
    // until the result goes out of scope. Inside a result already noting for that window, this
    // one passes all it is told to that one, which says it all at its end.
    explicit SpokenResult(QWidget* window);
    ~SpokenResult();
    SpokenResult(const SpokenResult&) = delete;
    SpokenResult& operator=(const SpokenResult&) = delete;

    // A label that is spoken even if it still shows what it showed (the speed, chosen again).
    void alwaysSay(QLabel* label);
    // Says nothing if this label is all that changed: a turn the clock played is no news. A
    // result inside another leaves that one to speak as it would.
    void quietIfOnly(const QLabel* label);
    // Words of the window's own, said after the figures ("Shuttle launched ...").
    void add(const QString& words);

    // Whether a result notes for the widget's window now: what changes there will be said.
    static bool isNoting(const QWidget* widget);
    // What alwaysSay does, for the result noting for the label's window, if there is one.
    static void alwaysSayIfNoting(QLabel* label);
    // Called by setCaption before a label's caption changes.
    static void noteCaption(QLabel* label);
    // How a label is spoken in a result: a caption that says what it counts as it stands ("215
    // Ore"), a bare figure with its name ("Turn: 10").
    static QString spokenForm(const QLabel* label);

private:
    struct Noted {
        QPointer<QLabel> label;
        QString before;
        bool always;
    };
    Noted* find(const QLabel* label);
    // The result that notes for the window: this one, or the one it sits in.
    SpokenResult* noting();
    QStringList news() const;

    QPointer<QWidget> window_;
    bool noting_ = false;
    const QLabel* quietIfOnly_ = nullptr;
    QList<Noted> noted_;
    QStringList words_;
};

// News that no key of the player's asked for, which the player must act on (a kind of building
// gone offline): told at once, but never sooner than the spacing after the last, so that a
// listener can follow. What comes meanwhile waits for the end of the spacing, the latest in
// place of any older one still waiting.
class SpacedNews : public QObject {
public:
    // The timer of the spacing, a child of the news, is named so.
    static constexpr const char* spacingName = "quenNewsSpacing";

    SpacedNews(QWidget* window, int spacingMilliseconds);
    void tell(const QString& words);
    // News still waiting is no longer true (of a colony no longer shown): it is never said.
    void forget() { waiting_.clear(); }

private:
    void say(const QString& words);

    QPointer<QWidget> window_;
    QTimer* spacing_;
    QString waiting_;
};
