// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/spoken_result.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

bool saysWhatItCounts(const QString& caption) {
    return std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetter(); });
}

// The news and what holds it take no room, no click and no key.
void keepOutOfSight(QWidget* widget, const QString& name) {
    widget->setObjectName(name);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setGeometry(0, 0, 0, 0);
}

// Where a reader hears news that no key of its own asked for: a notification, which a reader
// speaks whenever one appears, wherever the keyboard is. (A description that changes on the
// focused control would be the quieter way, but Qt 6.4 sends such changes without the new text,
// and the reader cannot speak them.) It has no size: the screen shows nothing of it.
//
// It appears and goes for the reader alone: its holder tells the reader so and its interface
// reads as shown, while the widget stays hidden. Showing a widget for real has Qt ask the window
// system where the pointer is (for the enter and leave events of a widget appearing under it),
// a wait for the X server on every press.
class ReaderNews : public QWidget {
    Q_OBJECT
public:
    explicit ReaderNews(QWidget* holder) : QWidget(holder) {
        keepOutOfSight(this, QStringLiteral("ReaderNews"));
        // The holder shown must not show it.
        hide();
    }
    // Whether a reader is told that it is there.
    bool told = false;
};

// What the news sits in, shown once and never again: a widget of no size and no layout, so
// that the news appearing and going re-lays out nothing. (A direct child of the main window
// had the main window's layout run again, with an animation, twice for every piece.)
//
// Each piece of news appears on the next of a few notifications in turn, the one before it
// going. A reader speaks an appearance some time after it: by then a single notification
// would carry the next piece's words, and the reader takes a second appearance of the same
// object, still in its queue, for a repeat of the first and drops one of them. Two presses
// in quick succession are both heard as long as no more pieces than there are notifications
// wait for the reader at once.
class ReaderNewsHolder : public QWidget {
    Q_OBJECT
public:
    explicit ReaderNewsHolder(QWidget* window) : QWidget(window) {
        keepOutOfSight(this, QStringLiteral("ReaderNewsHolder"));
        for (ReaderNews*& news : news_)
            news = new ReaderNews(this);
        show();
    }
    void tell(const QString& words) {
        // The piece before goes: a review of the window finds the latest news alone, and each
        // notification is hidden when its turn comes round, to appear anew.
        showToReader(news_[latest_], false);
        latest_ = (latest_ + 1) % news_.size();
        ReaderNews* news = news_[latest_];
        news->setAccessibleName(words);
        showToReader(news, true);
    }

    // The result noting for the main window, if one is: a game has one main window, and
    // looking it up here costs a glance at the main window's few children, where a property
    // of the window would be looked for among all of Qt's own first.
    SpokenResult* noting = nullptr;

private:
    // What a reader is told as a widget is shown or hidden, and no more.
    static void showToReader(ReaderNews* news, bool shown) {
        if (news->told == shown) return;
        news->told = shown;
        QAccessibleEvent event(news, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&event);
    }

    // More than a player's keys put in flight before a reader has spoken the first.
    static constexpr std::size_t inFlight = 4;
    std::array<ReaderNews*, inFlight> news_{};
    std::size_t latest_ = 0;
};

class ReaderNewsAccessible : public QAccessibleWidget {
public:
    explicit ReaderNewsAccessible(QWidget* news) : QAccessibleWidget(news, QAccessible::Notification) {}
    // Shown to a reader while it carries the latest news, as if the widget were.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = !static_cast<const ReaderNews*>(widget())->told;
        return s;
    }
};

QAccessibleInterface* readerNewsInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(ReaderNews::staticMetaObject.className())) return nullptr;
    return new ReaderNewsAccessible(static_cast<QWidget*>(object));
}

// The news holder of the widget's main window; made if asked for and there is none yet.
ReaderNewsHolder* holderOf(const QWidget* widget, bool make) {
    QWidget* top = widget->window();
    auto* holder = top->findChild<ReaderNewsHolder*>(QString(), Qt::FindDirectChildrenOnly);
    if (holder == nullptr && make) {
        // Before the news is made: its interface is made as it is.
        QAccessible::installFactory(readerNewsInterface);
        holder = new ReaderNewsHolder(top);
    }
    return holder;
}

SpokenResult* notingFor(const QWidget* widget) {
    if (widget == nullptr) return nullptr;
    const ReaderNewsHolder* holder = holderOf(widget, false);
    return holder != nullptr ? holder->noting : nullptr;
}

} // namespace

SpokenResult::SpokenResult(QWidget* window) : window_(window ? window->window() : nullptr) {
    if (window_ == nullptr) return;
    ReaderNewsHolder* holder = holderOf(window_, true);
    if (holder->noting != nullptr) return;
    noting_ = true;
    holder->noting = this;
}

SpokenResult::~SpokenResult() {
    if (!noting_ || window_ == nullptr) return;
    ReaderNewsHolder* holder = holderOf(window_, true);
    holder->noting = nullptr;
    const QStringList said = news();
    // Tells a screen reader the words at once, as news of the main window.
    if (!said.isEmpty()) holder->tell(said.join(QStringLiteral(". ")));
}

SpokenResult::Noted* SpokenResult::find(const QLabel* label) {
    for (Noted& n : noted_)
        if (n.label == label) return &n;
    return nullptr;
}

SpokenResult* SpokenResult::noting() {
    return noting_ ? this : notingFor(window_);
}

void SpokenResult::alwaysSay(QLabel* label) {
    SpokenResult* result = noting();
    if (result == nullptr) return;
    if (Noted* n = result->find(label))
        n->always = true;
    else
        result->noted_.append({label, spokenForm(label), true});
}

void SpokenResult::quietIfOnly(const QLabel* label) {
    // Only for a result of its own: a tick inside another result (in a box a turn opened) plays
    // no turn, and the turn the other result ends on is news all the same.
    if (noting_) quietIfOnly_ = label;
}

void SpokenResult::add(const QString& words) {
    if (SpokenResult* result = noting()) result->words_ << words;
}

bool SpokenResult::isNoting(const QWidget* widget) {
    return notingFor(widget) != nullptr;
}

void SpokenResult::alwaysSayIfNoting(QLabel* label) {
    if (SpokenResult* result = notingFor(label)) result->alwaysSay(label);
}

void SpokenResult::noteCaption(QLabel* label) {
    SpokenResult* result = notingFor(label);
    if (result == nullptr || result->find(label) != nullptr) return;
    result->noted_.append({label, spokenForm(label), false});
}

QString SpokenResult::spokenForm(const QLabel* label) {
    const QString caption = label->text().trimmed();
    if (saysWhatItCounts(caption) || label->accessibleName().isEmpty()) return caption;
    return label->accessibleName();
}

QStringList SpokenResult::news() const {
    // What is always said comes first (the turn, the speed, the colony chosen), then the rest in
    // the order it changed.
    QStringList said;
    bool beyondQuiet = !words_.isEmpty();
    for (const bool always : {true, false}) {
        for (const Noted& n : noted_) {
            if (n.label.isNull() || n.always != always) continue;
            const QString now = spokenForm(n.label);
            if (!always && now == n.before) continue;
            said << now;
            if (n.label != quietIfOnly_) beyondQuiet = true;
        }
    }
    if (quietIfOnly_ != nullptr && !beyondQuiet) return {};
    return said + words_;
}

SpacedNews::SpacedNews(QWidget* window, int spacingMilliseconds)
    : QObject(window), window_(window), spacing_(new QTimer(this)) {
    spacing_->setObjectName(QString::fromLatin1(spacingName));
    spacing_->setSingleShot(true);
    spacing_->setInterval(spacingMilliseconds);
    connect(spacing_, &QTimer::timeout, this, [this] {
        if (waiting_.isEmpty()) return;
        say(waiting_);
        waiting_.clear();
    });
}

void SpacedNews::tell(const QString& words) {
    if (spacing_->isActive()) {
        waiting_ = words;
        return;
    }
    say(words);
}

void SpacedNews::say(const QString& words) {
    if (window_ == nullptr) return;
    // Inside an action's result, the words are said with that result's, at its end.
    SpokenResult result(window_);
    result.add(words);
    spacing_->start();
}

#include "spoken_result.moc"
