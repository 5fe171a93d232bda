// placeholder until the control lands
