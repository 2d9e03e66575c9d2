; An experience orb is taken.
; loudness -30
$PANEL
i "Zap"     0      0.07  -5   800 1760 1 0.7 0.3  ; drawn in
i "Strike"  0.045  0.28  -4   1760 $BELL
i "Chime"   0.045  0.14  -12  100 0.5
