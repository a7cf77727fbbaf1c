#include "Library/GUI/GuiPtr.h"

#include "Library/GUI/GUI.h"

void GuiWatch::Watch(const GUI* control) {
    if (m_control) {
        (m_previous ? m_previous->m_next : m_control->m_firstWatch) = m_next;
        if (m_next) m_next->m_previous = m_previous;
    }
    m_control = control;
    m_previous = nullptr;
    m_next = control ? control->m_firstWatch : nullptr;
    if (m_next) m_next->m_previous = this;
    if (control) control->m_firstWatch = this;
}
