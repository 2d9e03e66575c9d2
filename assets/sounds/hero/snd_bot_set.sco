; The hero sets the remote robot down.
; loudness -24
$NEAR
i "Strike"  0     0.1   -6   690 $PLATE         ; feet
i "Servo"   0.03  0.2   -10  300 820 2100       ; standing up
i "Zap"     0.22  0.08  -9   900 1500 2 1 0.2   ; hello
i "Zap"     0.31  0.08  -9   1400 1000 2 1 0.2
i "Zap"     0.4   0.16  -9   1100 2100 2 1 0.2
