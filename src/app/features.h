// The features that register components and handlers, each with a `Register<Name>(Registrar&)` in its own folder.
// Included with FEATURE defined.

FEATURE(Core)
FEATURE(Start)
FEATURE(Shell)
FEATURE(Settings)
FEATURE(Effects)
FEATURE(Viewers)
FEATURE(Widgets)
FEATURE(Decks)
FEATURE(Units)
FEATURE(Battle)
FEATURE(Story)
FEATURE(Quests)
FEATURE(Mail)
FEATURE(LoginRewards)
