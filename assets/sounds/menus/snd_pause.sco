; The game is paused (pitch 1.1) or goes on (0.9).
; loudness -26
$PANEL
i "Strike"  0     0.05  -6  700 $SHELL       ; key
i "Zap"     0     0.25  -7  587 147 1 1.5 0  ; the world winding down
i "Chime"   0.03  0.4   -6  69 1
i "Chime"   0.03  0.4   -8  76 1
