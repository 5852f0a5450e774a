#pragma once

#include "model/cequation.h"

#include <QString>

#include <memory>
#include <vector>

class IConceptWindow;

// A topic of the catalogue: its title and its concepts in the order of the concept menu, and
// the concept last selected in it.
class CTopic {
public:
    CTopic();
    virtual ~CTopic();
    CTopic(const CTopic&) = delete;
    CTopic& operator=(const CTopic&) = delete;

    qint32 equationIdxGet() const { return m_nEquIdx; }
    const QString& titleGet() const { return m_strTitle; }
    void equationIdxSet(qint32 idx) { m_nEquIdx = idx; }

    std::vector<std::unique_ptr<CEquation>> m_equation;
    QString m_strTitle;
    qint32 m_nEquIdx = -1;

protected:
    // Builds the topic: its title, then its concepts in menu order, the first one selected.
    template <class... Concept> void topicBuild(IConceptWindow& wnd, const QString& title) {
        m_strTitle = title;
        (m_equation.push_back(std::make_unique<Concept>(wnd)), ...);
        m_nEquIdx = 0;
    }
};

// The whole catalogue, six topics in menu order. Every concept makes its group box and rows
// through the window while it is built.
std::vector<std::unique_ptr<CTopic>> catalogueCreate(IConceptWindow& wnd);
