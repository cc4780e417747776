// The forms of the desktop's consent service: the question at the first start, and the options for changing the answer.
#pragma once

class Object;

namespace Zelmor::Glinterra
{
void BuildConsentForms(Object& parent);
} // namespace Zelmor::Glinterra
