/*
 * Makes the catalogue's topics against one window and hands their ownership to the caller.
 */
#include "model/ctopic.h"

#include "model/concepts.h"

CTopic::CTopic() {
    // No concept is selected yet; topicBuild changes this to 0.
    m_nEquIdx = -1;
    m_strTitle.clear();
}

CTopic::~CTopic() = default;

std::vector<std::unique_ptr<CTopic>> catalogueCreate(IConceptWindow& wnd) {
    std::vector<std::unique_ptr<CTopic>> topics;
    // The push order is the menu order, and also the order in which the topics are constructed.
    topics.push_back(std::make_unique<CTopKinematicsInOneDimension>(wnd));
    topics.push_back(std::make_unique<CTopKinematicsInTwoDimensions>(wnd));
    topics.push_back(std::make_unique<CTopForcesAndNewtonsLawsOfMotion>(wnd));
    topics.push_back(std::make_unique<CTopDynamicsOfUniformCircularMotion>(wnd));
    topics.push_back(std::make_unique<CTopWorkAndEnergy>(wnd));
    topics.push_back(std::make_unique<CTopImpulseAndMomentum>(wnd));
    return topics;
}
