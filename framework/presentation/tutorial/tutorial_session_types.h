#pragma once

#include "engine/assets/type_table.h"
#include "framework/presentation/tutorial/tutorial_session_data.h"

namespace Orvane::inline TutorialDomain {

/// The classes that a session asset may name as its "type". The game fills one and puts it in the container.
class TutorialSessionTypes : public TypeTable<TutorialSessionData> {};

} // namespace Orvane::inline TutorialDomain
