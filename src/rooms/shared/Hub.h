#pragma once

#include "scenes/ObjectLayer.h"

/// The middle of an area: a view with several facings to turn between, from which the area's other views are opened.
class Hub : public ObjectLayer {
 protected:
  /// Saves the location and adds the other three facings.
  void setUpFacings(const char* location);
  /// Fills a facing's letterbox bands from the downloaded pictures "<name> 3<extension>" and "<name> 4<extension>".
  static void loadImages(const Node& facing, const std::string& name, const std::string& extension);

  Node& right() const { return *points.at(1); }
  Node& back() const { return *points.at(2); }
  Node& left() const { return *points.at(3); }
};
